/*
 * Each post becomes one signal carrying the name, so observers pick out theirs themselves.
 */
#include "Core/NotificationCenter.h"

namespace vistrel {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, QObject* object)
{
    emit posted(name, object);
}

} // namespace vistrel
