#pragma once
// A control or timer given its name where it is made, so that it can be
// found by what it is (QObject::findChild), as a player finds it on screen.

#include <QObject>
#include <QString>

template <class T>
T* WithName(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

template <class T>
T* WithName(T* object, const char* name)
{
    return WithName(object, QString::fromLatin1(name));
}
