#pragma once

#include <QString>

// Text from a file as a window title, caption, label, list entry or menu item shows it: cut
// to a length a screen can show, ending in "...", and every control character shown as a sign
// that can be seen. A value of millions of characters would otherwise stall the layout of the
// text, or end the program when the window system refuses a title that long; a NUL (a binary
// file opened as a database) would end the caption there. The value itself is kept whole and
// unchanged wherever it is stored.
namespace ScreenText {

inline constexpr qsizetype MostCharacters = 256;
// A line of a text box, which wraps long lines: far more than the box shows at once, and few
// enough that laying out a line with no place to break it stays quick.
inline constexpr qsizetype MostLineCharacters = 10000;

// `text` when it has at most `most` characters; otherwise its start and "...", `most`
// characters in all. Control characters are shown as by visible().
QString cut(const QString &text, qsizetype most = MostCharacters);
// `text` with each control character replaced by one that shows: U+0000 to U+001F and DEL by
// their signs of the Control Pictures block ("\0" as U+2400), U+0080 to U+009F by U+FFFD.
QString visible(QString text);
// Every line of `text` (lines end at "\n") cut to MostLineCharacters.
QString cutLines(const QString &text);

}
