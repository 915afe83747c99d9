#pragma once

// How a text file's bytes were (or will be) turned into characters.
enum class TextEncoding {
    Windows1252,
    Utf8,
    Utf8WithBom,
};
