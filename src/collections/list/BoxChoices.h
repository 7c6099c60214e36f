#pragma once

#include <functional>
#include <utility>

#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"

namespace dg {

// How a list window's sort and filter panels act on its box model: a sort choice applies that sort to
// the view as it stands (the acquisition orders filter again), a filter choice filters and then sorts
// again; after either the window reloads its list.
class BoxChoices {
public:
    BoxChoices() = delete;

    template <class T>
    static void Bind(BoxModel<T>& box, ChoicePanel& sort, ChoicePanel& select, std::function<void()> reload) {
        sort.OnChange([&box, &select, reload](int id) {
            box.ApplySort(id, select.Value());
            reload();
        });
        select.OnChange([&box, &sort, reload = std::move(reload)](int id) {
            box.Refresh(id, sort.Value());
            reload();
        });
    }
};

}  // namespace dg
