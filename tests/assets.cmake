# Suites of the generated pictures: their file formats, the highlight
# rectangles of the main window's form over the parts, and that the
# generator reproduces the committed files.
px_add_test(test_assets SOURCES assets/test_assets.cpp LIBS boardlayout JPEG::JPEG Qt6::Gui)
add_dependencies(test_assets px407-boardgen)
target_compile_definitions(test_assets PRIVATE
  PX_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
  PX_MAINFORM_UI="${PROJECT_SOURCE_DIR}/src/app/mainform.ui"
  PX_BOARDGEN="$<TARGET_FILE:px407-boardgen>")
