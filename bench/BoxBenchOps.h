#pragma once

#include <benchmark/benchmark.h>

// Operations the box benchmarks share. `Home` is a bench's home scene holding `box`, with `Refill()`
// putting the box's records back after a sale.

// Multi-select on, select-all, sell and the confirmation, with its save; the refill and the close
// stay outside the timing.
template <class Home>
void SelectAllAndSell(benchmark::State& state) {
    Home home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        home.Refill();
        home.box->BTN_ToggleOn();
        state.ResumeTiming();
        home.box->BTN_SelectAll();
        home.box->BTN_Sell();
        home.box->BTN_SellExec();
        state.PauseTiming();
        home.box->PUB_Close();
        state.ResumeTiming();
    }
}
