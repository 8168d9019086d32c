# Benchmarks of the calibration readings
px_add_bench(bench_calib_sweep SOURCES calib/bench_calib.cpp LIBS px407app)
