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

// The text as HTML that reads back as it: "&", "<", ">", the double quote, the tab, the form
// feed and every blank but the first of a run (or one at the start) as character references,
// so that nothing HTML makes one blank of is lost. Text without line breaks, and without blanks
// or tabs at its ends (plainText trims lines), reads back whole.
QString escaped(QStringView text);

}
