#include "pdf/pdfdocument.h"

#include "pdf/pdfpageflow.h"
#include "pdf/pdfrendering.h"

#include "core/documents/documentfile.h"
#include "core/documents/documentlines.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <cstdint>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

using namespace Qt::StringLiterals;

namespace PdfDocument {

namespace {

constexpr qreal MarginMillimetres = 20;
constexpr qreal PointSize = 11;

// DejaVu Sans Mono is on every machine that has fontconfig's usual fonts; any other fixed-pitch
// face stands in for it.
QFont documentFont()
{
    QFont font(u"DejaVu Sans Mono"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(PointSize);
    return font;
}

}

QPageSize pageSizeFor(int widthMillimetres, int heightMillimetres)
{
    if (widthMillimetres == 216 && heightMillimetres == 279)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QPageSize systemPageSize()
{
#if defined(__GLIBC__) && defined(LC_PAPER_MASK)
    // The paper of the environment's locale, read without changing the program's own.
    if (const locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(nullptr))) {
        // glibc hands these numbers back in the place of a pointer, as its own `locale` reads them.
        const auto millimetres = [paper](nl_item item) {
            return static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, paper)));
        };
        const int width = millimetres(_NL_PAPER_WIDTH);
        const int height = millimetres(_NL_PAPER_HEIGHT);
        freelocale(paper);
        return pageSizeFor(width, height);
    }
#endif
    return QPageSize(QPageSize::A4);
}

QByteArray render(const DocumentLines &lines, const QPageSize &pageSize, const QString &title)
{
    return PdfRendering::render(pageSize, MarginMillimetres, title, [&lines](QPdfWriter &writer, QPainter &painter) {
        PdfPageFlow pages(writer, painter, documentFont());
        for (const DocumentLines::Block &block : lines.blocks())
            pages.print(block);
        return true;
    });
}

bool write(const QString &path, const DocumentLines &lines, const QPageSize &pageSize)
{
    const QByteArray bytes = render(lines, pageSize, QFileInfo(path).fileName());
    return !bytes.isEmpty() && DocumentFile::write(path, bytes);
}

}
