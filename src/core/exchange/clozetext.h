#pragma once

#include <QString>
#include <QStringView>

// The text of an Anki cloze note.
namespace ClozeText {

// The text with each deletion "{{c1::answer}}" or "{{c1::answer::hint}}" as its answer, nested
// ones too. A marker that is never closed, and a "}}" that closes nothing, stay as they are.
QString answers(QStringView text);

}
