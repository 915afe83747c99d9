#pragma once

#include <QStringList>

// The import and export commands of vocabrix-cli. Each takes the arguments after its command's
// name and returns the exit code: 0 done, 1 the input could not be read or the output not
// written, 2 wrong arguments or an unknown format.
namespace ExchangeCommands {

// import IN OUT.dtb [--format csv|tsv|anki|apkg|kvtml] [--class NAME] [--tags] [--history DIR]
int runImport(const QStringList &args);
// export IN.dtb OUT [--format csv|tsv|anki|apkg|kvtml]
int runExport(const QStringList &args);

}
