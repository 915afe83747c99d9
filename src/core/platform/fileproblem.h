#pragma once

// Why a file could not be read or written, as far as the program can tell the user.
enum class FileProblem {
    None,
    // Reading.
    Missing,
    IsAFolder,
    // A device or a pipe: nothing the program could read to its end.
    NotAPlainFile,
    TooLarge,
    NotReadable,
    OutOfMemory,
    Empty,
    // Writing.
    FolderMissing,
    FolderReadOnly,
    FileReadOnly,
    DiskFull,
    // Something else: the system's own words say what.
    Other,
};
