// A closed terminal, taken as a wish to quit.
#pragma once

namespace ringlight {

/// SDL turns SIGINT and SIGTERM into a wish to quit; SIGHUP, sent when the terminal that started the game closes,
/// would otherwise end the game before its last save. A hang-up that is ignored, as under nohup, stays ignored.
void quitOnHangUp();
/// Whether SIGHUP has come since `quitOnHangUp`.
bool hasHungUp();

}  // namespace ringlight
