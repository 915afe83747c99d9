#include "ui/platform/desktopidentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace DesktopIdentity {

void apply()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(VOCABRIX_APP_ID));
    // Built in rather than looked up in the icon theme: an installed copy may be older, and a
    // program run from its build tree has none.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    QGuiApplication::setWindowIcon(icon);
}

}
