#include <clocale>
#include "calcapp/varnokel.h"
#include "platform/ui/application.h"
#include "tariff/werkzeug.h"

int main(int argc, char **argv)
{
    qb::Application app(argc, argv);
    // The application object takes the desktop locale; the settings file
    // needs C numbers.
    std::setlocale(LC_NUMERIC, "C");
    qb::GrundeinstellungenLaden();
    return qb::VarnokelHauptprogramm();
}
