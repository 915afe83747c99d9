#pragma once

#include <QString>
#include <QStringView>

// The HTML of Anki's fields, as text and back.
namespace HtmlText {

// The lines of an HTML fragment, joined by LF: a line ends at <br> and where a block (<div>,
// <p>, <li>, a heading, a table row...) starts or ends. Other markup is left out, so are
// comments and what <script> and <style> hold; a run of blanks, tabs and line breaks is one
// blank; character references, named and numeric, are decoded (a line break written as one is
// a blank). Lines are trimmed, and blank ones dropped. A "<" or "&" that starts no tag or
// reference is text.
QString plainText(QStringView html);

// The text as HTML that reads back as it: "&", "<", ">", the double quote and the tab as
// character references.
QString escaped(QStringView text);

}
