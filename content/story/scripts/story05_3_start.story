scene sbg0003
music 14
9 sad	It's very loud here. He sounds so tired.	ここは、ひどく響くのね。とても疲れた音。
2	Tide's turning. Ten minutes.	潮が返す。あと十分。
8	He won't know me. He will think we have come to take him from his post.	私だとは分からないでしょう。持ち場から引き離しに来たと思うはず。
1	Then we knock first.	なら、まずノックですね。
