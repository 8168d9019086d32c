# The assistant's window: the strip chart's repaint and its work per sweep
px_add_bench(bench_assistant_window SOURCES assistant_window/bench_assistant_window.cpp allocationcount.h
  LIBS assistantwindow)
