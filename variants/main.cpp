// earthing-variants: the command's arguments and streams, and Qt on the
// offscreen platform when the key is asked for as a PDF document.

#include <clocale>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <unistd.h>

#include <QApplication>

#include "Command.h"
#include "KeyDocument.h"
#include "NumberSettings.h"

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    // The numbers of the answers are written with the decimal separator the
    // window would use: a comma, unless the user's settings say otherwise.
    std::setlocale(LC_ALL, "");
    const bool russian =
        takesRussianNumbers(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"));
    const std::string separator = russian ? "," : std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");

    std::unique_ptr<QApplication> application;
    CommandEnvironment environment{
        std::cout, std::cerr, isatty(STDERR_FILENO) == 1, separator, nullptr, [] {
            return std::string(std::istreambuf_iterator<char>(std::cin),
                               std::istreambuf_iterator<char>());
        }};
    if (WantsKeyDocument(arguments)) {
        // The window draws the key without showing itself.
        takeExerciseNumberSettings();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int qtArgc = 1;
        application = std::make_unique<QApplication>(qtArgc, argv);
        std::setlocale(LC_NUMERIC, "C");
        environment.writeKey = WriteKeyDocument;
    }
    return RunCommand(arguments, environment);
}
