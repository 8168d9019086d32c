# Benchmarks of the calibration assistant's model and its feed
px_add_bench(bench_assistant SOURCES assistant/bench_assistant.cpp allocationcount.h LIBS px407app assistant)
