/*
 * Keeps an integer tag on a QObject in a dynamic property, read as 0 until set.
 */
#include "platform/ui/control.h"

#include <QVariant>

namespace qb {

namespace {
const char *const tagProperty = "qbTag";
} // namespace

int tagOf(const QObject *o)
{
    return o->property(tagProperty).toInt();
}

void setTag(QObject *o, int tag)
{
    o->setProperty(tagProperty, tag);
}

} // namespace qb
