#pragma once

// Something that is told about events of type T (here: moves).
template <class T>
class Listener
{
public:
    virtual ~Listener() = default;
    virtual void notify(const T& event) = 0;
};
