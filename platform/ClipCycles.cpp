/*
 * Finds clips that contain one another by a single depth-first walk that numbers the clips as it
 * reaches them. `low` is the smallest number a clip is known to lead back to among those still on
 * the stack. A clip whose `low` is still its own number closes a group, made of itself and
 * everything above it on the stack.
 */
#include "platform/ClipCycles.h"

#include <algorithm>
#include <functional>

namespace tesk {

std::vector<std::vector<std::string>> containmentCycles(
    const std::map<std::string, std::shared_ptr<const ClipDefinition>>& definitions) {
    // Strongly connected components (Tarjan) of the graph clip -> class of each timeline child.
    struct Mark {
        int index = -1, low = 0;
        bool onStack = false;
    };
    std::map<std::string, Mark> marks;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        Mark& m = marks[name];
        m.index = m.low = next++;
        m.onStack = true;
        stack.push_back(name);
        bool containsItself = false;
        for (const auto& child : definitions.at(name)->children) {
            // A class with no definition here can't be part of a cycle, and at() would throw for
            // it.
            if (!definitions.count(child.className)) continue;
            containsItself |= child.className == name;
            if (marks[child.className].index < 0) {
                visit(child.className);
                marks[name].low = std::min(marks[name].low, marks[child.className].low);
            } else if (marks[child.className].onStack) {
                marks[name].low = std::min(marks[name].low, marks[child.className].index);
            }
        }
        // If A holds B and B holds A, B ends with index 1 and low 0 and waits on the stack; A,
        // with 0 and 0, then takes both off.
        if (marks[name].low != marks[name].index) return;
        std::vector<std::string> group;
        do {
            group.push_back(stack.back());
            marks[stack.back()].onStack = false;
            stack.pop_back();
        } while (group.back() != name);
        if (group.size() > 1 || containsItself) {
            std::sort(group.begin(), group.end());
            cycles.push_back(std::move(group));
        }
    };
    for (const auto& [name, def] : definitions)
        if (marks[name].index < 0) visit(name);
    return cycles;
}

}  // namespace tesk
