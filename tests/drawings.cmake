# Suites of the drawings area
px_add_test(test_drawings_radiopanel SOURCES drawings/test_radiopanel.cpp LIBS SetupCtrls)
px_add_test(test_drawings_jumperlayout SOURCES drawings/test_jumperlayout.cpp LIBS SetupCtrls)
px_add_test(test_drawings_jumpers SOURCES drawings/test_jumpers.cpp drawings/drawingprobe.h LIBS SetupCtrls)
px_add_test(test_drawings_switchlayout SOURCES drawings/test_switchlayout.cpp LIBS SetupCtrls)
px_add_test(test_drawings_baseaddress SOURCES drawings/test_baseaddress.cpp drawings/drawingprobe.h LIBS SetupCtrls)
# Every drawing in every orientation and state in one picture to look at:
# px407-gallery writes it (to gallery.png in the build tree, or to the path
# it is given); `cmake --build build --target gallery` builds and runs it.
add_executable(px407-gallery drawings/gallery.cpp)
target_link_libraries(px407-gallery PRIVATE SetupCtrls)
target_compile_definitions(px407-gallery PRIVATE PX_GALLERY_PATH="${CMAKE_BINARY_DIR}/gallery.png")
px_strict(px407-gallery)
add_custom_target(gallery
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:px407-gallery>
  BYPRODUCTS ${CMAKE_BINARY_DIR}/gallery.png
  COMMENT "Writing ${CMAKE_BINARY_DIR}/gallery.png")
add_dependencies(gallery px407-gallery)
