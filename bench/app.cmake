# Benchmarks of the PX-407 program
# The window both compare the program's with.
add_library(bench_barephoto STATIC app/barephoto.cpp app/barephoto.h)
target_include_directories(bench_barephoto PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/app)
target_link_libraries(bench_barephoto PUBLIC px407app)
px_strict(bench_barephoto)
px_add_bench(bench_app_startup SOURCES app/bench_startup.cpp LIBS bench_barephoto)
px_add_bench(bench_app_board SOURCES app/bench_board.cpp LIBS bench_barephoto)
