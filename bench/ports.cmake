# Benchmarks of the port helper
px_add_bench(bench_ports_helper_sweep SOURCES ports/bench_helper_sweep.cpp LIBS portio portserver)
