#pragma once

#include <atomic>
#include <memory>

namespace nw {

/// A record that threads share by replacing it whole. A reader keeps the record it took for as long as it likes, and
/// sees everything that was written before that record was published. It starts as an empty record.
template <class T>
class Published {
public:
    using Snapshot = std::shared_ptr<const T>;

    /// Null after `clear`.
    Snapshot get() const { return std::atomic_load_explicit(&record_, std::memory_order_acquire); }
    Snapshot operator->() const { return get(); }

    void set(T record) { store(std::make_shared<const T>(std::move(record))); }
    void clear() { store(nullptr); }

    /// Publishes and returns a changed copy. `change` runs again when another thread has published in between.
    template <class Change>
    Snapshot update(Change change) {
        Snapshot seen = get();
        Snapshot changed;
        do {
            T copy = *seen;
            change(copy);
            changed = std::make_shared<const T>(std::move(copy));
        } while (!std::atomic_compare_exchange_weak(&record_, &seen, changed));
        return changed;
    }

private:
    void store(Snapshot record) { std::atomic_store_explicit(&record_, std::move(record), std::memory_order_release); }

    // Not std::atomic<Snapshot>: the one in g++ 12's library unlocks without release order after a load.
    Snapshot record_ = std::make_shared<const T>();
};

}  // namespace nw
