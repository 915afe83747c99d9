#pragma once

#include <QString>

// This device's name in the study history: 16 random hexadecimal digits, made the first time
// and kept in the settings folder (`device-id`), so each device writes a log file of its own
// and the logs of several devices merge without a server.
namespace DeviceId {

// The id kept in `settingsFolder`, made and kept there when there is none (or the file holds
// no valid id). When it cannot be kept, a new id for this run only.
QString loadOrCreate(const QString &settingsFolder);

inline const QString FileName = QStringLiteral("device-id");

}
