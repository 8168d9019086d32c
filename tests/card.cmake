# The card's own facts
px_add_test(test_card SOURCES card/tst_card.cpp LIBS card)
