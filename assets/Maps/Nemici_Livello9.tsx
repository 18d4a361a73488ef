<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello9" tilewidth="64" tileheight="64" tilecount="8" columns="4">
 <image source="Sfondo_Livello9.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.2"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1110"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.49"/>
    <property name="velocitaMassima" value="2.23"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.8"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1480"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="3.1"/>
    <property name="velocitaMassima" value="4.34"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.2"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2220"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.24"/>
    <property name="velocitaMassima" value="1.74"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.2"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2590"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.31"/>
   </properties>
  </tile>
  <tile id="4" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.8"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1850"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="5.58"/>
    <property name="velocitaMassima" value="6.82"/>
   </properties>
  </tile>
  <tile id="5" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="12.6"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="4430"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="5"/>
    <property name="velocita" value="0.62"/>
    <property name="velocitaMassima" value="0.87"/>
   </properties>
  </tile>
  <tile id="6" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="7"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="3330"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
   </properties>
  </tile>
  <tile id="7" type="boss_Supernova">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="222"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="41900"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.11"/>
   </properties>
  </tile>
</tileset>
