#include "pdfmodule.h"

#include "pdfmoduleinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

#include <cstdio>

namespace PdfModule {

namespace {

PdfModuleInterface::Render loadedRender = nullptr;

// Where the module is looked for: beside the program, then where it is installed.
QStringList candidates()
{
    // The application object does not exist yet; Linux names the running program here.
    const QString programFolder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString name = QString::fromLatin1(PdfModuleInterface::FileName);
    return {programFolder + QLatin1Char('/') + name,
            QDir::cleanPath(programFolder + QStringLiteral("/" VOCABRIX_MODULES_FROM_PROGRAM "/") + name)};
}

}

int run(int argc, char *argv[], int (*commands)())
{
    QStringList tried;
    for (const QString &path : candidates()) {
        // Kept loaded until the program ends: the application it makes lives in it.
        void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            tried << (QFileInfo::exists(path) ? QString::fromLocal8Bit(dlerror()) : path);
            continue;
        }
        const auto runInModule = reinterpret_cast<PdfModuleInterface::Run>(dlsym(module, PdfModuleInterface::RunName));
        loadedRender = reinterpret_cast<PdfModuleInterface::Render>(dlsym(module, PdfModuleInterface::RenderName));
        if (runInModule && loadedRender)
            return runInModule(argc, argv, commands);
        tried << path + QStringLiteral(": not the PDF writer");
        loadedRender = nullptr;
    }
    const QByteArray reason = QStringLiteral("vocabrix-cli: cannot write PDF: the PDF writer was not found (%1)\n")
                                  .arg(tried.join(QStringLiteral("; ")))
                                  .toLocal8Bit();
    std::fputs(reason.constData(), stderr);
    return 1;
}

QByteArray render(const DocumentLines &lines, const QString &title)
{
    QByteArray pdf;
    if (!loadedRender || !loadedRender(lines, title, &pdf))
        return {};
    return pdf;
}

}
