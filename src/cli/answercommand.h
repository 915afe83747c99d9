#pragma once

#include <QStringList>

// vocabrix-cli answer FILE --term TERM --typed TEXT [--forgiving] [--json]: the fill-in
// quiz's verdict for TEXT typed when TERM of the database is asked. Takes the arguments after
// the command's name and returns the exit code: 0 judged, 1 the database could not be read,
// 2 wrong arguments or a term the database does not have.
namespace AnswerCommand {

int run(const QStringList &args);

}
