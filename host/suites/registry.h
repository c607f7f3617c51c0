#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>

namespace StandIn {

/// The plug-in has passed a token that it does not hold, or given back what is not its own.
struct Misuse : std::logic_error {
    Misuse() : logic_error("the plug-in has passed something that it does not hold") {}
};

/// Objects that the plug-in knows by opaque tokens. No token is used twice, so a stale one is always noticed.
template <class Token, class T>
class Registry {
public:
    Token Add(T object) {
        const auto token = reinterpret_cast<Token>(++fLastSerial);
        fObjects.emplace(token, std::move(object));
        return token;
    }

    // Both throw Misuse for an unknown token.
    T& Get(Token token) {
        const auto place = fObjects.find(token);
        if (place == fObjects.end()) throw Misuse{};
        return place->second;
    }
    void Remove(Token token) {
        if (fObjects.erase(token) == 0) throw Misuse{};
    }

    void RemoveIf(auto matches) {
        std::erase_if(fObjects, [&](const auto& entry) { return matches(entry.second); });
    }

    int GetCount() const { return static_cast<int>(fObjects.size()); }
    int CountIf(auto matches) const {
        int count = 0;
        for (const auto& [token, object] : fObjects) {
            count += matches(object);
        }
        return count;
    }

private:
    std::map<Token, T> fObjects;
    std::uintptr_t fLastSerial = 0;
};

}  // namespace StandIn
