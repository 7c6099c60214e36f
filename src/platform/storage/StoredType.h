#pragma once

namespace dg {

// The type tag kept beside every stored value. The numbers are part of the file format: a save
// travels between devices, so a tag keeps its number forever and new types take new numbers.
enum class StoredType : int {
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    IntList = 5,
    StringList = 6,
    StringGrid = 7,
    RecordList = 8,
    Record = 9,
    // A record list in the compact form of RecordTable (a blob). Lists stored as RecordList by older
    // builds still read, and take this form at their next set.
    RecordTable = 10,
};

}  // namespace dg
