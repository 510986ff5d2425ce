#pragma once

#include <QUrl>

#include "RegisterSession.h"

namespace bw {

// Where the tutorial opens from: the data folder's own copy when there is one,
// else the copy installed with the program, else the program's web page.
QUrl TutorialPage(const RegisterSession& session);

}  // namespace bw
