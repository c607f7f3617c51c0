#pragma once

#include <memory>
#include <utility>

namespace Orvix {

/// A record that the copies of a value share until one of them is changed. There is always a record: moving copies.
template <class Record>
class CopyOnWrite {
public:
    template <class... Arguments>
    explicit CopyOnWrite(std::in_place_t, Arguments&&... arguments)
        : fRecord(std::make_shared<Record>(std::forward<Arguments>(arguments)...)) {}
    CopyOnWrite(const CopyOnWrite&) = default;
    CopyOnWrite& operator=(const CopyOnWrite&) = default;

    const Record* operator->() const { return fRecord.get(); }

    /// The record, which is copied first if another value has it too.
    Record& Edit() {
        if (fRecord.use_count() > 1) fRecord = std::make_shared<Record>(std::as_const(*fRecord));
        return *fRecord;
    }

private:
    std::shared_ptr<Record> fRecord;
};

}  // namespace Orvix
