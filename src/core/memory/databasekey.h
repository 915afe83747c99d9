#pragma once

#include <QString>

// The study history's name for a database: the base name of its file ("spanish" for
// /home/me/spanish.dtb), in Unicode NFC. A database without a file has none (empty).
namespace DatabaseKey {

QString ofPath(const QString &databasePath);

}
