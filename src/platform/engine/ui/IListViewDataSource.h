#pragma once

namespace dg {

class ListView;
class ListViewCell;

// What a list view asks of the window that feeds it, in this order: how many rows, how tall each is,
// and a bound row view for a row index (taken from the list view's pool with ListView::GetCellView and
// filled from the data). The list has no looping, so the cell index always equals the data index.
class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& listView) = 0;
    virtual float GetCellViewSize(ListView& listView, int dataIndex) = 0;
    virtual ListViewCell* GetCellView(ListView& listView, int dataIndex, int cellIndex) = 0;
};

}  // namespace dg
