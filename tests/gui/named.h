#pragma once
// A window's control or timer as a test finds it: by its name, the way a
// player finds a control by what it is, never through the window's members.
// One that is missing, or of another kind, fails the test with its name.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

template <class T>
T* Named(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        throw std::runtime_error("no " + std::string(T::staticMetaObject.className()) + " named \"" +
                                 name.toStdString() + "\"");
    return found;
}

// Every control and timer that parent holds itself has a name, and a name
// of its own there, so that finding it by name finds that one.
inline void ExpectEachNamedOnce(const QObject* parent)
{
    QStringList names;
    for (const QObject* child : parent->children()) {
        if (!qobject_cast<const QWidget*>(child) && !qobject_cast<const QTimer*>(child))
            continue;  // a layout, say
        const QString name = child->objectName();
        EXPECT_FALSE(name.isEmpty()) << "a " << child->metaObject()->className() << " without a name";
        EXPECT_FALSE(!name.isEmpty() && names.contains(name)) << "two named \"" << name.toStdString() << "\"";
        names << name;
    }
}
