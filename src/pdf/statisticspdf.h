#pragma once

#include "core/memory/statisticsfigures.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

// The statistics as PDF, black on white: the charts of columns on the first page, accuracy by
// class on the next (and further pages while its rows need them), the hardest terms under it.
namespace StatisticsPdf {

QByteArray render(const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title);
// Replaces the file at `path` whole, or leaves it as it was; false when it could not be written.
bool write(const QString &path, const StatisticsFigures &figures, const QPageSize &pageSize, const QString &title);

}
