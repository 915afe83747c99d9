/*
 * Replaces cloze deletions by their answers, so "{{c1::Paris::city}}" becomes "Paris". One pass
 * records the markers and finds out which deletions are closed; a second copies the text between
 * the markers of those, dropping hints. Two passes are needed because whether an opening counts is
 * known only once its "}}" has been found.
 */
#include "core/exchange/clozetext.h"

#include <QList>

namespace ClozeText {

namespace {

enum class Kind { Open, Hint, Close };

struct Marker
{
    Kind kind;
    // Index into `closed`, shared by the markers of one deletion.
    qsizetype frame;
    qsizetype position;
    qsizetype length;
};

// The length of "{{c<digits>::" at `at`; 0 when none starts there.
qsizetype openingAt(QStringView text, qsizetype at)
{
    if (!text.sliced(at).startsWith(u"{{c"))
        return 0;
    qsizetype end = at + 3;
    while (end < text.size() && text[end].unicode() >= u'0' && text[end].unicode() <= u'9')
        ++end;
    // At least one digit is required: "{{c::" gives 0, while "{{c12::" gives 7.
    if (end == at + 3 || !text.sliced(end).startsWith(u"::"))
        return 0;
    return end + 2 - at;
}

}

QString answers(QStringView text)
{
    if (!text.contains(u"{{c"))
        return text.toString();

    // First pass: the markers in order, each deletion ("frame") matched with the "}}" that
    // closes it, innermost first.
    QList<Marker> markers;
    QList<bool> closed;
    struct Open
    {
        qsizetype frame;
        bool inHint;
    };
    QList<Open> open;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype length = openingAt(text, i)) {
            open.append({closed.size(), false});
            markers.append({Kind::Open, closed.size(), i, length});
            closed.append(false);
            // Only the first "::" directly in a deletion starts its hint; later ones are part of
            // the hint and go with it.
            i += length;
        } else if (!open.isEmpty() && !open.back().inHint && text.sliced(i).startsWith(u"::")) {
            open.back().inHint = true;
            markers.append({Kind::Hint, open.back().frame, i, 2});
            i += 2;
        } else if (!open.isEmpty() && text.sliced(i).startsWith(u"}}")) {
            markers.append({Kind::Close, open.back().frame, i, 2});
            closed[open.back().frame] = true;
            open.removeLast();
            i += 2;
        } else {
            ++i;
        }
    }

    // Second pass: the text without the markers of closed deletions and without their hints.
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    qsizetype hintOf = -1;
    for (const Marker &marker : markers) {
        // The markers of an unclosed deletion stay in the text: "{{c1::{{c2::a}}" becomes
        // "{{c1::a", as the "}}" closes the inner one.
        if (!closed[marker.frame])
            continue;
        // Within a hint the text up to the marker is dropped, but `from` still moves on.
        if (hintOf < 0)
            result.append(text.sliced(from, marker.position - from));
        from = marker.position + marker.length;
        // Only the close of the deletion that owns the hint ends it, so deletions nested in a hint
        // vanish with it.
        if (hintOf < 0 && marker.kind == Kind::Hint)
            hintOf = marker.frame;
        else if (marker.kind == Kind::Close && marker.frame == hintOf)
            hintOf = -1;
    }
    result.append(text.sliced(from));
    return result;
}

}
