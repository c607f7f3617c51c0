// The one way to call through a suite or a callback table that the host may have left out, cut short or left holes in.
#pragma once

#include "core/host_interface/callback_tables.h"
#include "core/host_interface/result_codes.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace Orvix {

template <class Table>
concept CallbackTable = std::same_as<decltype(Table::header), Lumetra::TableHeader>;

/// Null when the table is missing, ends before the procedure, or holds none in its place.
template <class Table, class Proc>
Proc FindHostProc(const Table* table, Proc Table::*proc) {
    if (!table) return nullptr;
    if constexpr (CallbackTable<Table>) {
        const std::ptrdiff_t offset =
            reinterpret_cast<const std::byte*>(&(table->*proc)) - reinterpret_cast<const std::byte*>(table);
        if (std::cmp_less(table->header.count, offset / sizeof(Proc))) return nullptr;
    }
    return table->*proc;
}

template <class Table, class... Procs>
bool HasHostProcs(const Table* table, Procs Table::*... procs) {
    return (FindHostProc(table, procs) && ...);
}

/// Answers 0, null or nothing when the procedure is missing.
template <class Table, class Answer, class... Parameters>
Answer CallHost(const Table* table, Answer (*Table::*proc)(Parameters...),
                std::type_identity_t<Parameters>... arguments) {
    const auto found = FindHostProc(table, proc);
    return found ? found(arguments...) : Answer();
}

/// For a procedure that answers a result: true when it is there and succeeds.
template <class Table, class... Parameters>
bool TryHost(const Table* table, Lumetra::Result (*Table::*proc)(Parameters...),
             std::type_identity_t<Parameters>... arguments) {
    const auto found = FindHostProc(table, proc);
    return found && found(arguments...) == Lumetra::kResult_NoError;
}

}  // namespace Orvix
