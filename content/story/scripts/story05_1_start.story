scene sbg0003
music 15
-	At the lowest tide of the year, the belfry stands clear of the water for one hour.	一年で最も潮の引く夜、鐘楼は一時間だけ水の上に姿を現す。
3	The stair is on the north side. Was. Sixty years ago.	階段は北側です。でした。六十年前は。
11 smile	The fish say it's still there.	お魚が、まだあるって。
8	Keep this lamp dry, whatever else gets wet.	ほかの何が濡れても、この灯りだけは守って。
1	Yes, ma'am. Everyone, stay close.	はい。みんな、離れるな。
