// earthing-variants: the command's arguments and streams, and Qt on the
// offscreen platform when a PDF document (the key, the sheets) is asked for.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include <QApplication>

#include "Command.h"
#include "KeyDocument.h"
#include "KeyTable.h"
#include "OutputFile.h"
#include "Sheets.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Ctrl-C leaves no half-written output behind.
    RemoveTemporariesOnInterrupt();
    // The outputs are written as the exercise writes numbers, whatever the
    // user's locale says: the C library's conversions are never asked.
    std::setlocale(LC_ALL, "C");

    std::unique_ptr<QApplication> application;
    CommandEnvironment environment{
        std::cout, std::cerr, isatty(STDERR_FILENO) == 1, nullptr, nullptr, [] {
            return std::string(std::istreambuf_iterator<char>(std::cin),
                               std::istreambuf_iterator<char>());
        }};
    if (WantsDocuments(arguments)) {
        // The documents are drawn without a display, with the exercise's
        // Russian number settings, which Qt reads from the environment.
        unsetenv("LC_ALL");
        setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int qtArgc = 1;
        application = std::make_unique<QApplication>(qtArgc, argv);
        std::setlocale(LC_ALL, "C");
        // The compact table by default, each variant's report with --charts.
        environment.writeKey = [](const std::vector<Answer> &answers,
                                  const DocumentRequest &request, std::string &document,
                                  const std::function<void(std::size_t)> &progress) {
            return (request.charts ? WriteKeyDocument : WriteKeyTable)(answers, request, document,
                                                                       progress);
        };
        environment.writeSheets = WriteSheets;
    }
    return RunCommand(arguments, environment);
}
