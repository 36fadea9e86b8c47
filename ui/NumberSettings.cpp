/*
 * Asks Qt for the system locale's decimal separator, converted to UTF-8.
 */
#include "NumberSettings.h"

#include <QLocale>

std::string RegionalDecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}
