#pragma once

#include "core/platform/dialogs.h"

#include <QString>

// A box the editor shows when it refuses something: the caller passes it to Dialogs::notice.
// An empty title stands for the program's title.
struct EditorMessage
{
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;

    bool operator==(const EditorMessage &) const = default;
};
