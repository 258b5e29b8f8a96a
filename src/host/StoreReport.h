#pragma once

#include <string>
#include <vector>

namespace velmora {

// The store's word that a product was paid for. It stays in the stored settings until the server has answered it.
struct StoreReport {
    std::string orderId;
    std::string payload;
    std::string signature;
    std::string token;
    std::string productId;

    // Oldest first.
    static std::vector<StoreReport> loadAll();

    // Both flush, and leave the other stored reports as they are.
    void keep() const;
    void forget() const;

    auto operator<=>(const StoreReport&) const = default;
};

} // namespace velmora
