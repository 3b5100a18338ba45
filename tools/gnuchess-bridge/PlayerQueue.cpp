/*
 * Stores lines first in, first out, and decides line by line what a full queue still takes. At
 * most one extra "quit" and one extra "setboard" fit past the limit, so the size never exceeds
 * 1002.
 */
#include "PlayerQueue.h"

#include "Dialogue.h"
#include "GameRecord.h"

#include <algorithm>

bool PlayerQueue::push(const std::string& line)
{
    if (m_lines.size() < kMaxLines) {
        m_lines.push_back(line);
        return true;
    }
    if (Dialogue::isQuit(line)) {
        if (!hasQuit())
            m_lines.push_back(line);
        return true;
    }
    if (!Dialogue::isSetboard(line))
        return false;
    // A "quit" or any other kind of line already queued keeps its place; the new position goes
    // behind it.
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(),
                                 [](const std::string& queued) {
                                     return Dialogue::isSetboard(queued) || Dialogue::isMove(queued);
                                 }),
                  m_lines.end());
    m_lines.push_back(line);
    return true;
}

std::optional<std::string> PlayerQueue::pop()
{
    if (m_lines.empty())
        return std::nullopt;
    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

bool PlayerQueue::hasQuit() const
{
    return std::any_of(m_lines.begin(), m_lines.end(), Dialogue::isQuit);
}
