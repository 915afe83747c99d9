#pragma once

#include <QString>

// Text from a file as a window title, caption, label, list entry or menu item shows it: cut
// to a length a screen can show, ending in "...". A value of millions of characters would
// otherwise stall the layout of the text, or end the program when the window system refuses
// a title that long. The value itself is kept whole wherever it is stored.
namespace ScreenText {

inline constexpr qsizetype MostCharacters = 256;
// A line of a text box, which wraps long lines: far more than the box shows at once, and few
// enough that laying out a line with no place to break it stays quick.
inline constexpr qsizetype MostLineCharacters = 10000;

// `text` when it has at most `most` characters; otherwise its start and "...", `most`
// characters in all.
QString cut(const QString &text, qsizetype most = MostCharacters);
// Every line of `text` (lines end at "\n") cut to MostLineCharacters.
QString cutLines(const QString &text);

}
