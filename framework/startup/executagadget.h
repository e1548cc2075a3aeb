#pragma once
// The main block of every gadget program: the application, the host form created as the main
// form, the event loop. No title is set and no argument or environment variable is read,
// except the build's "--preview FILE.png": the program then writes the picture of its gadget
// on sample figures (219 x 140, offscreen, no settings file and no database) and ends; and the
// tests' "--programas": the program prints the file names of the programs its program list
// holds, one a line (the panel last, where it holds it), and ends.
//
//   int main(int argc, char** argv) { return ExecutaGadget(argc, argv, QStringLiteral("MinhaGadget")); }
//
// (the build writes that main block for each gadget program: cmake/Modules.cmake, zb_program).
//
// The start-up's early ends return their code (0) without a window being shown; an error of
// the start-up itself (a settings file that cannot be read or written) is shown as the
// default handler shows errors and the program ends with 1. Closing the host window ends the
// event loop. SIGTERM, SIGINT and SIGHUP end it too, through the gadget's Encerrar (the end
// its close button takes, leaving its session start as it was), also once the database
// client has put handlers of its own in place; their handlers are in from the first line,
// so a signal while the application or the start-up is still being made ends the program
// with 0 as well (before the start-up, with nothing read or written). At the end the gadget's
// refreshes are stopped (a running statement cancelled, its worker joined), then the gadget
// goes, then the form, then the start-up object with the connection, each while the
// application still exists.

#include "framework/startup/tgadgethostform.h"

#include <QString>

// `programa`: the program's file name, which selects its descriptor in the program list; its
// host form (TGadgetHostForm) is made from that descriptor. `criaGadget`: another gadget in
// place of the descriptor's (a test's probe).
int ExecutaGadget(int argc, char** argv, const QString& programa, TGadgetHostForm::CriadorGadget criaGadget = {});
