# What is installed besides the programs, their desktop entry and icons.

set(PACKAGING_DIR "${CMAKE_CURRENT_SOURCE_DIR}/packaging")

install(FILES "${PACKAGING_DIR}/trelvin-render.bash-completion"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME trelvin-render)
