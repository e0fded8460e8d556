# The fonts are the system's (fonts-dosis, fonts-dejavu-core). The programs look for them in ../fonts.
foreach(font Dosis-ExtraBold.otf DejaVuSans-Bold.ttf)
    string(MAKE_C_IDENTIFIER "FONT_${font}" file)
    find_file(${file} ${font} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis truetype/dejavu)
    configure_file(${${file}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
