#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// What an xboard engine tells of itself after "protover 2", from its
// "feature" lines: 'feature myname="Phalanx XXII" setboard=1 done=0'.
// Values are kept as written, quotes removed; a later value replaces an
// earlier one. "done=1" ends the list; "done=0" asks for time to finish it.
class XboardFeatures
{
public:
    // Returns the names of the features the line set, in order, for the
    // engine to be told "accepted NAME" of each; none for a line that is no
    // "feature" line. A value whose quote never closes runs to the line's end.
    std::vector<std::string> readLine(const std::string& line);

    bool hasAny() const { return !m_values.empty(); }
    bool isDone() const { return value("done") == "1"; }
    // The engine said "done=0": it needs more than the usual short wait.
    bool asksForTime() const { return value("done") == "0"; }

    std::optional<std::string> value(const std::string& name) const;
    // A feature the engine turned on ("=1"); off when absent, unless the
    // protocol has it on by default.
    bool isOn(const std::string& name, bool byDefault = false) const;
    // Whether it plays chess itself: it names no variants, or "normal" among them.
    bool playsChess() const;
    // "myname", else none.
    std::optional<std::string> name() const;

    // The engine's options, from its "option" features ('option="Hash -spin 64 1 1024"').
    const std::vector<std::string>& options() const { return m_options; }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_options;
};
