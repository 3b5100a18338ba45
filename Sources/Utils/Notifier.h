#pragma once

#include "Listener.h"

#include <cassert>
#include <vector>

// Keeps a list of listeners (not owned) and tells them, in the order they
// were added.
template <class T>
class Notifier
{
public:
    void addListener(Listener<T>* pListener)
    {
        assert(pListener);
        m_listeners.push_back(pListener);
    }

    void notifyListeners(const T& event)
    {
        for (Listener<T>* pListener : m_listeners)
            pListener->notify(event);
    }

private:
    std::vector<Listener<T>*> m_listeners;
};
