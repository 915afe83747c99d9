#pragma once

#include "core/memory/statisticsfigures.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

// The statistics as PDF: the charts on the first page, black on white, and the table of the
// hardest terms on the next.
namespace StatisticsPdf {

QByteArray render(const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title);
// Replaces the file at `path` whole, or leaves it as it was; false when it could not be written.
bool write(const QString &path, const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title);

}
